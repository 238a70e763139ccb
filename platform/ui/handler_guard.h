#pragma once
// Every event handler of the program runs inside this guard: an error that escapes it is shown in
// the application's error box and the rest of the handler is skipped, so no exception ever unwinds
// through Qt and the window keeps its state.
#include <functional>

void runGuarded(const std::function<void()>& handler);

// A slot that runs a member handler inside the guard, for connect().
template <class Window> auto guardedSlot(Window* window, void (Window::*handler)())
{
    return [window, handler] { runGuarded([&] { (window->*handler)(); }); };
}
