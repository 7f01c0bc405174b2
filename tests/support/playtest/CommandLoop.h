#pragma once

class Driver;

/// Runs the application, answering each line of standard input with one line of JSON, one command
/// at a time. The end of the input ends the game. Returns the exit code.
int RunCommandLoop(Driver& driver);
