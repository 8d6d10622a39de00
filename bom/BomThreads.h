#pragma once

// The threads a search may run: as many as the CPU set the process is allowed holds.
int AllowedThreads();
