// The protection-ratio dialog, asked before a several-station run in which two stations share a
// frequency. Once its value is confirmed it sets Aktuelle_Funkstelle to 0, shows the map window
// and starts the several-station run itself.
#pragma once

// Shows the dialog without waiting.
void Schutzabstand_Zeigen();
