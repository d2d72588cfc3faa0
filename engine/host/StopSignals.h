#pragma once
// While one is alive, SIGINT and SIGTERM ask the run to stop instead of killing the process, so that
// the application is shut down in order and its settings are saved. A read of the script that is
// waiting for its next line is interrupted too.
namespace eng {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // The signal that asked for the stop, 0 while none has.
    static int received();
};

} // namespace eng
