#pragma once
// The application object of the window's benchmarks: offscreen unless the environment names
// a platform, as in the window's tests.
#include <QByteArray>

#include "app/startup/application.h"

class TBenchApplication {
 public:
  TBenchApplication(int& argc, char** argv) : application_(OffscreenUnlessSet(argc), argv) {}

 private:
  // Runs before the application object is made, which reads the platform.
  static int& OffscreenUnlessSet(int& argc) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return argc;
  }

  TApplication application_;
};
