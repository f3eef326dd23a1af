// Chooses the plan of the job's column position.
#include "diagrams/plans.h"

namespace zarkelon {

void DrawPlan(Surface& surface, const DiagramTransform& transform, const JobRecord& job,
              int titleOffset) {
    switch (job.position) {
        case kPositionMiddle:
            DrawMiddlePlan(surface, transform, job, titleOffset);
            break;
        case kPositionEdge:
            DrawEdgePlan(surface, transform, job, titleOffset);
            break;
        case kPositionCorner:
            DrawCornerPlan(surface, transform, job, titleOffset);
            break;
        case kPositionAsymCorner:
            DrawAsymCornerPlan(surface, transform, job, titleOffset);
            break;
        default:
            break;
    }
}

}  // namespace zarkelon
