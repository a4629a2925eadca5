#pragma once

#include <memory>

namespace qm {

class AnswerArea;
struct SectionRow;

/// The answer area that a challenge level's row asks for.
std::unique_ptr<AnswerArea> createChallengeArea(const SectionRow& level);

}  // namespace qm
