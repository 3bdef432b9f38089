// The list of the reference model's formulations and enhancement factors for --list-formulas.
#pragma once

#include <cstdio>

namespace humix::cli {

// Writes every formulation with its name, range of validity and source, then the enhancement
// factors likewise, the defaults marked, lines of at most 80 characters.
void WriteFormulaList(std::FILE* out);

}  // namespace humix::cli
