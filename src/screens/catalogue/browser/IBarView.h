/// What the buttons of a catalogue screen's action bar open.
#pragma once

#include <QString>
#include <QStringList>

namespace kormela::catalogue {

class IBarView {
public:
    virtual ~IBarView() = default;

    virtual void showSlideMenu() = 0;
    virtual void showLeaderboards() = 0;
    virtual void showFilters(const QString& activeFilter, const QStringList& filterList) = 0;
};

} // namespace kormela::catalogue
