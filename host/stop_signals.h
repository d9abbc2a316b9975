#pragma once
// SIGINT (Ctrl-C) and SIGTERM (a system shutdown) ask the game to stop. The request ends every
// loop that plays the game (GameHost::Running() turns false), and the game then saves and quits
// as closing the window does. A second signal ends the process at once.
namespace host {

// Installs the handlers for both signals. Installed before SDL starts, they also keep SDL from
// turning the signals into a quit event of its own that only the window would hear.
void InstallStopSignals();
// The signal that asked the game to stop, or 0.
int StopSignal();
inline bool StopRequested() { return StopSignal() != 0; }

}  // namespace host
