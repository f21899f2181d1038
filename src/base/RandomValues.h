/// Seeded random values for the self-checks.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QRandomGenerator>

#include <functional>
#include <variant>
#include <vector>

namespace kormela {

/// Ranges include both ends. One that is empty raises `Error`.
class RandomValues {
public:
    /// Is given a random number from 0 to 1.
    using Transform = std::function<QJsonValue(double)>;
    /// Makes a value of its own kind.
    using Generator = std::function<QJsonValue(RandomValues&)>;
    /// A number n stands for 0 to n, or for n to -n when negative; a text is a spec for `random_string`.
    using Spec = std::variant<bool, int, double, QByteArray, Transform, Generator>;

    void set_seed(quint32 seed) { engine_.seed(seed); }

    int random_int(int low, int high);
    int random_int(int high) { return random_int(0, high); }
    bool random_bool() { return random_int(1) == 1; }
    double random_float(int low, int high) { return random_int(low, high - 1) + engine_.generateDouble(); }

    /// The spec is "LENGTH SET" or "LOW,HIGH SET". The set holds characters, ranges such as "a-f" and classes: "%a"
    /// letters, "%c" controls, "%d" digits, "%g" visible, "%l" lower case, "%p" punctuation, "%s" spaces, "%u" upper
    /// case, "%w" letters and digits, "%x" hexadecimal digits; a capital names the complement.
    QByteArray random_string(const QByteArray& spec);

    /// A value for each spec.
    QJsonArray random_args(const std::vector<Spec>& specs);

private:
    QRandomGenerator engine_ = QRandomGenerator::securelySeeded();
};

} // namespace kormela
