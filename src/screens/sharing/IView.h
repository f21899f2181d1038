/// What the presenter of "Спросить подсказку" needs of its overlay.
#pragma once

#include "platform/File.h"

#include <QString>

namespace kormela::sharing {

class IView {
public:
    virtual ~IView() = default;

    virtual void createUI() = 0;
    virtual void hideOverlay() = 0;
    // Each takes the place of the question shown before, and does nothing before `createUI`.
    virtual void createQuestionPlaceAsImage(const File& picture) = 0;
    virtual void createQuestionPlaceAsText(const QString& text) = 0;
};

} // namespace kormela::sharing
