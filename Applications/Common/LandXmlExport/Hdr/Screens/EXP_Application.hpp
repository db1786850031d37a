#pragma once

#include "GUI_Application.hpp"

namespace EXP {

/// Exports a job as LandXML.
class LxmlApplicationC : public GUI::SingleControllerAppC {
public:
    LxmlApplicationC();
};

/// Exports a job in whatever format a style sheet makes of its LandXML.
class XlsApplicationC : public GUI::SingleControllerAppC {
public:
    XlsApplicationC();
};

} // namespace EXP
