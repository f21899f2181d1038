/// Opens and solves the puzzles of the sample series by the rules of this edition.
#pragma once

#include "app/selfcheck/Template.h"
#include "platform/File.h"

namespace kormela::selfcheck {

class TestPuzzles final : public Template {
public:
    using Template::Template;

    std::vector<Check> checks() override;

private:
    void testSampleSeries() const;
    void solveByHints(const File& folder) const;
};

} // namespace kormela::selfcheck
