"""What a script that runs the real program checks: each check printed as it is made, and the
closing line that ctest reads."""


class Checks:
    def __init__(self):
        self.passed = []
        self.failures = []

    def __call__(self, condition, what):
        """Records `what` as passed or failed and hands `condition` back."""
        print(("PASS: " if condition else "FAIL: ") + what, flush=True)
        (self.passed if condition else self.failures).append(what)
        return condition

    def close(self):
        """Prints the closing line and gives the script's exit status."""
        print(f"{len(self.passed)} passed, {len(self.failures)} failed")
        return 1 if self.failures else 0
