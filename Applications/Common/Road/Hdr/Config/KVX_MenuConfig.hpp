#pragma once

#include "RSC_Pictures.hpp"
#include "UTL_Text.hpp"

#include <vector>

namespace KVX {

/// A row of a method menu, or of an extras menu, which takes its text from the command.
struct MenuItemC {
    int m_lControllerId = 0; ///< The id of the method or of the command.
    UTL::TextC m_oText{};
    UTL::TextC m_oDescription{};
    RSC::PictureT m_ePicture = RSC::PIC_None;
};

/// The rows of a menu, in order.
class MenuConfigC {
public:
    MenuConfigC() = default;
    MenuConfigC(std::initializer_list<MenuItemC> aoItems) : m_aoItems(aoItems) {}
    virtual ~MenuConfigC() = default;

    void AddItem(const MenuItemC& oItem) { m_aoItems.push_back(oItem); }
    const std::vector<MenuItemC>& GetItems() const { return m_aoItems; }
    std::size_t GetItemCount() const { return m_aoItems.size(); }

private:
    std::vector<MenuItemC> m_aoItems;
};

} // namespace KVX
