// The verdict under the result lines: whether the slab holds, and with what reinforcement.
#pragma once

#include <string>

#include "core/job_record.h"
#include "surface/rgb.h"

namespace zarkelon {

// Ok: the usage without transverse reinforcement is at most 100 %. Reinforce: above that, but
// at most 100 % with the largest area that may be counted. Fail: above 100 % even with it.
// None: the results give no usage to judge (see JobVerdict).
enum class Verdict { None, Ok, Reinforce, Fail };

// The verdict of a calculated job from its stored results and current F, judged on the same
// two usages as the page's usage lines. None unless resultsValid, and None when Fult is not
// a finite positive force (h0 = 0, F = 0 with a moment, a negative h0 or Rbt) or the usage is
// not a finite share of it (F < 0, against which the usage lines show a negative per cent):
// such results say nothing about the slab either way. None as well when InvalidInputs finds an
// input that is no finite number or a negative resistance.
Verdict JobVerdict(const JobRecord& job);

// The verdict's line; the reinforcement verdict names the recommended area and its intensity
// as the recommendation lines give them. Empty for None.
std::string VerdictLine(const JobRecord& job);

// Green, dark yellow, red; black for None.
Rgb VerdictColour(Verdict verdict);

// The verdict's word in the CSV: "ok", "reinforce", "fail"; empty for None.
const char* VerdictCode(Verdict verdict);

}  // namespace zarkelon
