#pragma once
// The one place that knows every screen: it gives navigation the factory of each level and front screen.

// Registers every screen's factory with ScreenManager; calling it again changes nothing.
void registerScreenFactories();
