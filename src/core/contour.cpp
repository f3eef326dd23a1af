// Contour properties of the design punching contour for the four column positions.
#include "core/contour.h"

#include <algorithm>

namespace zarkelon {

void ComputeMiddleContour(const JobInputs& job, ContourProps& p) {
    // A closed rectangle around the column at h0/2 from its faces.
    p.Lx = job.b + job.h0;
    p.Ly = job.a + job.h0;
    p.u = 2 * (p.Ly + p.Lx);
    p.ex = 0.5 * job.Mz / job.F;
    p.ey = 0.5 * job.My / job.F;
    p.Iy = p.Lx * p.Lx * (p.Lx / 6 + p.Ly / 2);
    p.Wy1 = 2 * p.Iy / p.Lx;
    p.Wy2 = p.Wy1;  // symmetric: both sides share one modulus
    p.Ix = p.Ly * p.Ly * (p.Ly / 6 + p.Lx / 2);
    p.Wx = 2 * p.Ix / p.Ly;
}

void ComputeEdgeContour(const JobInputs& job, ContourProps& p) {
    // Three sides: the contour is open towards the slab edge.
    p.Lx = job.b / 2 + job.x0 + job.h0 / 2;
    p.Ly = job.a + job.h0;
    p.u = p.Ly + 2 * p.Lx;
    p.x_in = p.Lx * p.Lx / p.u;
    p.x_out = (p.Ly + p.Lx) * p.Lx / p.u;
    p.e0 = p.x_out - job.x1;
    p.del_ex = 0.5 * job.Mz / job.F;
    p.ey = 0.5 * job.My / job.F;
    p.ex = p.e0 - p.del_ex;
    const double sum = p.Ly + p.Lx;
    p.Iy = p.Lx * p.Lx * p.Lx * (2 * sum * sum + p.Ly * p.Lx) / (3 * p.u * p.u);
    p.Wy1 = p.Iy / p.x_in;   // closed side
    p.Wy2 = p.Iy / p.x_out;  // edge side
    p.Ix = p.Ly * p.Ly * (p.Ly / 12 + p.Lx / 2);
    p.Wx = 2 * p.Ix / p.Ly;
}

void ComputeCornerContour(const JobInputs& job, ContourProps& p) {
    // Two equal sides at right angles; x runs along the bisector of the slab corner.
    const double L = job.a / 2 + job.x0 + job.h0 / 2;
    p.Lx = L;
    p.Ly = L;
    p.u = L + L;
    p.x_in = 0.5 * L / kS1;
    p.x_out = p.x_in;
    // The centroid lies 0.75·L from each edge, F lies x1 from each edge.
    p.e0 = (0.75 * L - job.x1) * kS1;
    p.del_ex = (job.Mz - job.My) / (job.F * kS2);
    p.ex = p.e0 - p.del_ex;
    p.ey = (job.My + job.Mz) / (kS2 * job.F);
    p.Iy = L * L * L / 12;
    p.Wy1 = p.Iy / p.x_in;
    p.Wy2 = p.Wy1;
    p.Ix = L * L * L / 3;
    p.Wx = kS1 * p.Ix / L;
}

void ComputeAsymCornerContour(const JobInputs& job, ContourProps& p) {
    // Two sides, parallel to the two slab edges, open towards both.
    p.Lx = job.b / 2 + job.x0 + job.h0 / 2;
    p.Ly = job.a / 2 + job.y0 + job.h0 / 2;
    p.u = p.Ly + p.Lx;
    p.x_out = (p.Lx * p.Lx / 2 + p.Ly * p.Lx) / (p.Ly + p.Lx);
    p.y_out = (p.Ly * p.Ly / 2 + p.Ly * p.Lx) / (p.Ly + p.Lx);
    p.ex0 = p.x_out - job.x0;
    p.ey0 = p.y_out - job.y0;
    p.del_ex = 0.5 * job.Mz / job.F;
    p.ex = p.ex0 - p.del_ex;
    p.del_ey = 0.5 * job.My / job.F;
    p.ey = p.ey0 + p.del_ey;  // plus here, against the minus along x
    const double dx = p.x_out - p.Lx / 2;
    const double fx = p.Lx - p.x_out;
    p.Iy = p.Lx * p.Lx * p.Lx / 12 + p.Lx * dx * dx + p.Ly * fx * fx;
    // One conservative modulus per direction: the smaller of the two sides.
    p.Wy1 = std::min(p.Iy / p.x_out, p.Iy / fx);
    p.Wy2 = p.Wy1;
    const double dy = p.y_out - p.Ly / 2;
    const double fy = p.Ly - p.y_out;
    p.Ix = p.Ly * p.Ly * p.Ly / 12 + p.Ly * dy * dy + p.Lx * fy * fy;
    p.Wx = std::min(p.Ix / p.y_out, p.Ix / fy);
}

bool ComputeContour(const JobInputs& job, ContourProps& props) {
    switch (job.position) {
        case kPositionMiddle:
            ComputeMiddleContour(job, props);
            return true;
        case kPositionEdge:
            ComputeEdgeContour(job, props);
            return true;
        case kPositionCorner:
            ComputeCornerContour(job, props);
            return true;
        case kPositionAsymCorner:
            ComputeAsymCornerContour(job, props);
            return true;
        default:
            return false;
    }
}

}  // namespace zarkelon
