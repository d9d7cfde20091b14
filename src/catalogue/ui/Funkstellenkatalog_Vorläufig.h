// Stand-in of the catalogue append until the catalogue file is built: it only counts its calls.
#pragma once

inline int Funkstelle_In_Katalog_Aufrufe = 0;
