#pragma once

namespace UTL {

/// Something that a menu row or a tool button does.
class CommandI {
public:
    virtual ~CommandI() = default;
    virtual void Execute() = 0;
    /// Asked whenever the command is offered, so it must not act.
    virtual bool IsEnabled() const { return true; }
};

} // namespace UTL
