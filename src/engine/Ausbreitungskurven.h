// Curve tables of the statistical model: field strength for 1 kW ERP over distance and effective height.
#pragma once

// The three parts that fill the tables; start-up calls them once each, in this order.
void Ausbreitungskurven_Laden_1();
void Ausbreitungskurven_Laden_2();
void Ausbreitungskurven_Laden_3();
