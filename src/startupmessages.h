#pragma once

// What the user reads when the window cannot be opened.

namespace tarnim {

/// Holds back everything the toolkit and the libraries under it write while the application
/// object connects to the display: the toolkit's messages and whatever is written straight to
/// stderr (the X library prints an X server's refusal there itself).
///
/// If the toolkit gives up with a fatal message, the program ends with a failure status after
/// saying what happened: one clear line when no display could be reached at all; otherwise a
/// line that the window could not be opened, followed by everything held back, as it was
/// written. If the application object is made, finish() passes on what was held back, in order.
class StartupMessages {
public:
    StartupMessages();
    ~StartupMessages();
    StartupMessages(const StartupMessages &) = delete;
    StartupMessages &operator=(const StartupMessages &) = delete;

    /// The application object exists: hands on what was held back and stops holding.
    void finish();
};

} // namespace tarnim
