// Numbers from and to texts, independent of the user's locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

// The number value of a text: point as decimal separator; blanks, tabs and line feeds anywhere in
// it are ignored; a sign, digits with at most one point and an exponent (E or e, an optional sign,
// digits) are taken as far as they go; the first other character (a comma too) ends the number;
// a text without a leading number reads as 0.
// A value too large for a Double (for example "1e999") reads as 0; Zahlwert_Gültig tells it apart.
double Zahlwert(std::string_view text);
// As Zahlwert, but false when the leading number does not fit a Double.
bool Zahlwert_Gültig(std::string_view text, double& wert);
// True when the whole text (blanks, tabs and line feeds aside) is one number that fits a Double;
// wert is then its value, else 0. An empty text, a lone sign or point and "12abc" are no numbers.
bool Ist_Zahl(std::string_view text, double& wert);

// Conversion to a whole number: nearest integer, halves to the even neighbour.
// Values outside the type's range are clamped to it; NaN gives 0.
int16_t CInt(double x);
int32_t CLng(double x);

// Format(x, pattern) for the numeric patterns of the program ("00", "000", "##0", "#0", "###0",
// "##00", "####0", "0.0", "#0.0", "###0.0", "#####0.0", "00.0", "00.00", "00.000", "#0.000",
// "##0.00" ...): '0' is a digit that is always written, '#' one written only when needed; the
// places after the point are the 0s and #s there (a # place is dropped when it would end in 0).
// No thousands separator, always a point as decimal separator, a minus only when the shown value
// is not zero. Halves are rounded away from zero on the decimal value of x as the program shows
// it: a Double with 15 significant digits, a Single with 7 (so 2.675 gives "2.68" with "0.00").
std::string Format(double x, std::string_view pattern);
std::string Format(float x, std::string_view pattern);
std::string Format_Ganzzahl(int64_t x, std::string_view pattern);
template <std::integral T>
std::string Format(T x, std::string_view pattern) { return Format_Ganzzahl(static_cast<int64_t>(x), pattern); }

// A number as the item writer and the values files write it: point decimal, leading zero kept
// ("0.5", "-0.25", "12"), exponent form for very large or small magnitudes. A Double gets the
// shortest text that reads back to the same Double, a Single at most 7 significant digits.
// A value that is not finite is written as 0.
std::string Zahl_Text(double x);
std::string Zahl_Text(float x);
template <std::integral T>
std::string Zahl_Text(T x) { return std::to_string(static_cast<int64_t>(x)); }
