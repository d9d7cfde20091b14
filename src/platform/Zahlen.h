// Numbers from and to texts, independent of the user's locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The number value of a text: point as decimal separator; blanks, tabs and line ends are ignored;
// a sign, digits with at most one point and an exponent are taken as far as they go; the first other
// character (a comma too) ends the number; a text without a leading number reads as 0.
// A value too large for a Double (for example "1e999") reads as 0; Zahlwert_Gültig tells it apart.
double Zahlwert(std::string_view text);
// As Zahlwert, but false when the leading number does not fit a Double.
bool Zahlwert_Gültig(std::string_view text, double& wert);

// Conversion to a whole number: nearest integer, halves to the even neighbour.
// Values outside the type's range are clamped to it.
int16_t CInt(double x);
int32_t CLng(double x);

// Format(x, pattern) for the numeric patterns of the program ("00", "##0", "#0.0", "###0.0",
// "####0", "#0.000", "0.00" ...): '0' is a digit that is always written, '#' one written only
// when needed; the count of places after the point is the count of 0/# there.
// Halves are rounded away from zero (on the decimal value of x, as it is shown).
std::string Format(double x, std::string_view pattern);

// A number as the item writer and the values files write it: shortest text that reads back
// to the same Double, point decimal, leading zero kept ("0.5", "-0.25", "12").
std::string Zahl_Text(double x);
