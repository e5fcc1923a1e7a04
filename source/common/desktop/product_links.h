#ifndef COMMON_DESKTOP_PRODUCT_LINKS_H
#define COMMON_DESKTOP_PRODUCT_LINKS_H

namespace common {

// The product's addresses, one set for every window that links to them.
inline constexpr char kHomeLink[] = "https://telvo.org";
inline constexpr char kHelpLink[] = "https://telvo.org/help";
inline constexpr char kDonateLink[] = "https://telvo.org/donate";
inline constexpr char kSourceLink[] = "https://git.telvo.org/telvo/host";

} // namespace common

#endif // COMMON_DESKTOP_PRODUCT_LINKS_H
