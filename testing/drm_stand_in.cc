#include "testing/drm_stand_in.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testing_support {

namespace {

constexpr qint64 kPageSize = 4096;

} // namespace

// static
std::string DrmStandIn::libraryPath(const char* variant, const char* file)
{
    return std::string(TELVO_TEST_CHILDREN_DIR) + "/" + variant + "/" + file;
}

DrmStandIn::DrmStandIn()
{
    drm_ = dlopen(drmLibrary().c_str(), RTLD_NOW);
    egl_ = dlopen(eglLibrary().c_str(), RTLD_NOW);
    gbm_ = dlopen(gbmLibrary().c_str(), RTLD_NOW);
    if (!drm_ || !egl_ || !gbm_)
    {
        error_ = "the stand-in libraries of testing/stub_drm did not load: " + std::string(dlerror());
        return;
    }
    if (!dir_.isValid() || !QDir(dir_.path()).mkpath("dev/dri") || !QDir(dir_.path()).mkpath("sys/class/drm"))
    {
        error_ = "no temporary directory for the device tree";
        return;
    }
    STUB_CALL(*this, stub_drm_reset)();
    STUB_CALL(*this, stub_egl_reset)();
    STUB_CALL(*this, stub_gbm_reset)();
}

DrmStandIn::~DrmStandIn()
{
    // The code under test may still hold its own references; these only balance ours.
    for (void* library : { drm_, egl_, gbm_ })
    {
        if (library)
            dlclose(library);
    }
}

void* DrmStandIn::controlSymbol(const char* name) const
{
    for (void* library : { drm_, egl_, gbm_ })
    {
        if (void* symbol = library ? dlsym(library, name) : nullptr)
            return symbol;
    }
    std::abort();
}

QString DrmStandIn::devDir() const
{
    return QFileInfo(dir_.path() + "/dev/dri").canonicalFilePath();
}

QString DrmStandIn::sysfsDir() const
{
    return QFileInfo(dir_.path() + "/sys/class/drm").canonicalFilePath();
}

std::string DrmStandIn::addCard(int number, int render_node)
{
    const QString node = devDir() + "/card" + QString::number(number);
    QFile file(node);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.close();
    if (render_node >= 0)
    {
        const QString render_name = "renderD" + QString::number(render_node);
        QDir(sysfsDir()).mkpath(QString("card%1/device/drm/%2").arg(number).arg(render_name));
        QFile render(devDir() + "/" + render_name);
        if (render.open(QIODevice::WriteOnly))
            render.close();
    }
    const std::string card = QFileInfo(node).canonicalFilePath().toStdString();
    STUB_CALL(*this, stub_drm_add_card)(card.c_str());
    return card;
}

void DrmStandIn::setBuffer(const std::string& card, uint32_t handle, const QByteArray& bytes, bool exportable,
                           bool mappable)
{
    uint64_t offset = UINT64_MAX;
    if (mappable)
    {
        QFile file(QString::fromStdString(card));
        if (!file.open(QIODevice::ReadWrite))
            return;
        offset = static_cast<uint64_t>((file.size() + kPageSize - 1) / kPageSize * kPageSize);
        file.seek(static_cast<qint64>(offset));
        file.write(bytes);
        // A mapping of whole pages must not run past the end of the file.
        file.resize(static_cast<qint64>(offset) + (bytes.size() + kPageSize - 1) / kPageSize * kPageSize);
    }
    STUB_CALL(*this, stub_drm_set_buffer)
    (card.c_str(), handle, bytes.constData(), static_cast<size_t>(bytes.size()), offset, exportable ? 1 : 0);
}

// static
DrmStandIn::Framebuffer DrmStandIn::linearFramebuffer(uint32_t fb_id, uint32_t width, uint32_t height,
                                                      uint32_t handle, uint32_t pixel_format)
{
    Framebuffer framebuffer {};
    framebuffer.fb_id = fb_id;
    framebuffer.width = width;
    framebuffer.height = height;
    framebuffer.pixel_format = pixel_format;
    framebuffer.handles[0] = handle;
    framebuffer.pitches[0] = width * 4;
    return framebuffer;
}

} // namespace testing_support
