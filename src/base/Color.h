/// A colour with components from 0 to 1.
#pragma once

namespace kormela {

// Opaque unless an alpha is given. Nothing clamps the components, so keeping them in range is up
// to the caller.
struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    constexpr Color() = default;
    constexpr Color(double r, double g, double b, double a = 1) : red(r), green(g), blue(b), alpha(a) {}

    static constexpr Color grey(double level, double a = 1) { return {level, level, level, a}; }
    /// From components out of 255.
    static constexpr Color bytes(double r, double g, double b, double a = 1) { return {r / 255, g / 255, b / 255, a}; }
    // Replaces the alpha rather than multiplying it, and leaves this colour as it is.
    constexpr Color withAlpha(double a) const { return {red, green, blue, a}; }

    // Compares exactly, alpha included: two fully transparent colours with different reds are not
    // equal.
    friend constexpr bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color WHITE{1, 1, 1};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

} // namespace kormela
