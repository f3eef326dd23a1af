// Chooses the plan of the job's column position.
#include "diagrams/plans.h"

namespace zarkelon {

void DrawPlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job) {
    switch (job.position) {
        case kPositionMiddle:
            DrawMiddlePlan(surface, transform, job);
            break;
        case kPositionEdge:
            DrawEdgePlan(surface, transform, job);
            break;
        case kPositionCorner:
            DrawCornerPlan(surface, transform, job);
            break;
        case kPositionAsymCorner:
            DrawAsymCornerPlan(surface, transform, job);
            break;
        default:
            break;
    }
}

}  // namespace zarkelon
