#pragma once
// Small value types for the drawing plane and colours, and the constants every part shares.

#include <cmath>
#include <type_traits>

namespace zv::math {

inline constexpr double PI = 3.14159265358979323846;
inline constexpr double PI_2 = PI / 2.0;
inline constexpr double PI_4 = PI / 4.0;

template <typename T>
constexpr T sq(T x) {
    return x * x;
}

// A point or direction in the drawing plane.
template <typename T>
struct vector2 {
    T x{};
    T y{};

    constexpr vector2() = default;
    constexpr vector2(T x, T y) : x(x), y(y) {}

    constexpr vector2& operator-=(const vector2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }

    constexpr T lengthSq() const { return x * x + y * y; }
    T length() const { return std::sqrt(lengthSq()); }
    vector2 normalized() const { return *this / length(); }

    // The two components in order, for OpenGL's vertex calls.
    operator const T*() const { return &x; }

    friend constexpr bool operator==(const vector2&, const vector2&) = default;
};

template <typename T>
constexpr vector2<T> operator+(const vector2<T>& a, const vector2<T>& b) {
    return {a.x + b.x, a.y + b.y};
}

template <typename T>
constexpr vector2<T> operator-(const vector2<T>& a, const vector2<T>& b) {
    return {a.x - b.x, a.y - b.y};
}

template <typename T>
constexpr vector2<T> operator*(const vector2<T>& v, std::type_identity_t<T> s) {
    return {v.x * s, v.y * s};
}

template <typename T>
constexpr vector2<T> operator*(std::type_identity_t<T> s, const vector2<T>& v) {
    return {s * v.x, s * v.y};
}

template <typename T>
constexpr vector2<T> operator/(const vector2<T>& v, std::type_identity_t<T> s) {
    return {v.x / s, v.y / s};
}

// A colour: red, green and blue in 0..1.
template <typename T>
struct vector3 {
    T x{};
    T y{};
    T z{};

    constexpr vector3() = default;
    constexpr vector3(T x, T y, T z) : x(x), y(y), z(z) {}

    // The three components in order, for OpenGL's colour calls.
    operator const T*() const { return &x; }

    friend constexpr bool operator==(const vector3&, const vector3&) = default;
};

static_assert(std::is_standard_layout_v<vector2<float>> &&
              sizeof(vector2<float>) == 2 * sizeof(float));
static_assert(std::is_standard_layout_v<vector3<float>> &&
              sizeof(vector3<float>) == 3 * sizeof(float));

}  // namespace zv::math
