// Contour properties of the design punching contour for the four column positions.
#pragma once

#include "core/job_inputs.h"

namespace zarkelon {

// The contour is treated as a line: moments of inertia in cm³, section moduli in cm².
// One record holds every case's fields; a case fills the common part and its own tail
// and leaves the other fields at zero.
struct ContourProps {
    // Common part, read by the capacity step.
    double u = 0;    // contour length, cm
    double ex = 0;   // design eccentricity along x, cm
    double Wy1 = 0;  // modulus on the side where the stress is 1/u − ex/Wy1
    double Wy2 = 0;  // modulus on the side where the stress is 1/u + ex/Wy2
    double ey = 0;   // design eccentricity along y, cm
    double Wx = 0;   // modulus for bending about x
    double Lx = 0;   // extent along x, cm
    double Ly = 0;   // extent along y, cm

    // Tails.
    double Ix = 0;      // all cases
    double Iy = 0;      // all cases
    double x_in = 0;    // edge, corner: centroid to the closed side
    double x_out = 0;   // edge, corner, asymmetric corner: slab edge to centroid
    double e0 = 0;      // edge, corner: x_out − x1
    double del_ex = 0;  // edge, corner, asymmetric corner: eccentricity due to Mz
    double y_out = 0;   // asymmetric corner
    double ex0 = 0;     // asymmetric corner: x_out − x0
    double ey0 = 0;     // asymmetric corner: y_out − y0
    double del_ey = 0;  // asymmetric corner: eccentricity due to My
};

// The corner contour's constants are stored rounded, as the method prescribes; the exact
// roots would change results in the sixth significant digit.
inline constexpr double kS1 = 1.41421;
inline constexpr double kS2 = 2.82842;

// None of these checks its inputs: F = 0 with a moment gives IEEE infinities that flow on.
void ComputeMiddleContour(const JobInputs& job, ContourProps& props);
void ComputeEdgeContour(const JobInputs& job, ContourProps& props);
void ComputeCornerContour(const JobInputs& job, ContourProps& props);
void ComputeAsymCornerContour(const JobInputs& job, ContourProps& props);

// Fills props by the job's position; returns false (props untouched) outside 1 to 4.
bool ComputeContour(const JobInputs& job, ContourProps& props);

}  // namespace zarkelon
