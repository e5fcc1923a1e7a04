#ifndef HOST_LINUX_X_ATOM_CACHE_H
#define HOST_LINUX_X_ATOM_CACHE_H

typedef struct _XDisplay Display;

namespace host {

// Carries the capturer's connection to the pixel buffer; owns no X resources.
class XAtomCache
{
public:
    explicit XAtomCache(Display* display) : display_(display) {}

    Display* display() const { return display_; }

private:
    Display* const display_;
};

} // namespace host

#endif // HOST_LINUX_X_ATOM_CACHE_H
