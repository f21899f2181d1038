/// What the comments presenter asks of its overlay.
#pragma once

#include "services/api/ApiAnswers.h"

#include <vector>

namespace kormela::catalogue::comments {

class IView {
public:
    virtual ~IView() = default;

    /// Builds the window, with a bubble for each comment.
    virtual void createGread(const std::vector<CommentRecord>& comments) = 0;
};

} // namespace kormela::catalogue::comments
