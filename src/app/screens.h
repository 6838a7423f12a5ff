#pragma once

class Approuter;

// Binds every built screen to its route; the capture option shoots each of them.
void registerScreens(Approuter &router);
