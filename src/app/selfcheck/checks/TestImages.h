/// Compares the pictures among the resources with the names that the sources quote, as the build has listed them.
#pragma once

#include "app/selfcheck/Template.h"

#include <QRegularExpressionMatch>
#include <QSet>
#include <QStringList>

namespace kormela::selfcheck {

/// A name stands for the end of a picture's path. In a name such as "Images/%1-over.png", a placeholder stands for
/// any other quoted word.
class TestImages final : public Template {
public:
    using Template::Template;

    std::vector<Check> checks() override;
    void beforeClass() override;

private:
    void testNotUse() const;
    void testNotExist() const;
    bool isFilledWithWords(const QRegularExpressionMatch& match) const;
    void requireNone(const QStringList& found, const QString& listName, const QString& message) const;

    QStringList pictures_;
    QStringList names_;
    QSet<QString> words_;
};

} // namespace kormela::selfcheck
