#pragma once

// The running program: its platform, its windows and what ties them together. The program, its
// benchmarks, its screenshots and its tests all run through it, so that a step added here
// reaches every one of them:
//
//     const platform::Faces faces = startup::beforeTheApplication();
//     QApplication app(argc, argv);
//     startup::withTheApplication(app, faces);
//     Application application(app, run, random);
//     application.start();

#include "navigation.h"
#include "platform.h"

class QGuiApplication;

namespace afairesi {

class RandomSource;
class Run;

class Application
{
public:
    // Whether the platform hears the system: its requests to end, windows that other programs
    // destroy, and the desktop's wishes. A test hears nothing of its machine; it tells the
    // platform's signals what the system would.
    enum class Hearing { TheSystem, Nothing };

    // With the application made ready (startup::withTheApplication). run and random outlive it.
    Application(QGuiApplication &application, Run &run, RandomSource &random,
                Hearing hearing = Hearing::TheSystem);
    Application(const Application &) = delete;
    Application &operator=(const Application &) = delete;

    // Makes, loads and shows the start window, and returns it. From then on there are tallies
    // to keep: the system's request to end ends the run as «Τ Ε Λ Ο Σ» does, and a window that
    // another program destroys goes as its close box makes it go. Once the start window has
    // been painted, in idle time, the desktop is asked what it wishes (less motion, more
    // contrast; its answers, and any later change, come in the event loop) and every window
    // gets the program's icon.
    Form2 &start();

    Navigation &navigation() { return m_navigation; }
    platform::Platform &platform() { return m_platform; }

private:
    Run &m_run;
    Hearing m_hearing;
    platform::Platform m_platform;
    Navigation m_navigation;
};

} // namespace afairesi
