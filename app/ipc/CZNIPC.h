#pragma once

#include "CZNIPCMutex.h"

#include <boost/interprocess/exceptions.hpp>
#include <boost/interprocess/mapped_region.hpp>
#include <boost/interprocess/permissions.hpp>
#include <boost/interprocess/shared_memory_object.hpp>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include <unistd.h>

// Header segment of a wrapper: the element count, then the segment mutex.
struct CZNIPCHeader
{
    uint64_t count;
    CZNIPCMutex mutex;
};
static_assert(sizeof(CZNIPCHeader) == 32, "CZNIPCHeader must stay 32 bytes");

// Integer codes thrown by the wrapper (and returned by unlock).
namespace CZNIPCError {
constexpr int outOfMemory = -1000;
constexpr int notMapped = -1001;
constexpr int releaseFailed = -1002;
constexpr int openFailed = -1004;
constexpr int createFailed = -1006;
} // namespace CZNIPCError

// One named data segment of count elements of T followed by 16 guard bytes of
// 0x08, plus its header segment (the name followed by "Info"). A count above 0
// creates the pair (the host side), a count of 0 opens it (the program side).
// Segments are created readable and writable by the owner only; the wrapper
// removes exactly its own two names when it is destroyed and nothing else.
template <typename T>
class CZNIPC
{
public:
    static constexpr std::size_t guardSize = 16;
    static constexpr unsigned char guardByte = 0x08;

    CZNIPC(const char* name, uint64_t count)
        : m_name(name)
        , m_infoName(std::string(name) + "Info")
    {
        if (count > 0)
            createSharedMem(count);
        else
            openSharedMem();
    }

    ~CZNIPC()
    {
        boost::interprocess::mapped_region().swap(m_headerRegion);
        boost::interprocess::mapped_region().swap(m_dataRegion);
        boost::interprocess::shared_memory_object().swap(m_headerShm);
        boost::interprocess::shared_memory_object().swap(m_dataShm);
        removeNames(m_name);
    }

    CZNIPC(const CZNIPC&) = delete;
    CZNIPC& operator=(const CZNIPC&) = delete;

    T* data() const { return m_data; }
    CZNIPCHeader* header() const { return m_header; }
    uint64_t count() const { return m_count; }
    std::size_t mappedDataSize() const { return m_dataRegion.get_size(); }

    // True when the count from the header fits the mapped segment and the 16
    // bytes behind the payload are all guard bytes. Read through the memory
    // object, so a segment shrunk since the mapping fails the check.
    bool guardIntact() const
    {
        if (!countFits(m_count, mappedDataSize()))
            return false;
        unsigned char guard[guardSize];
        return readBacked(m_count * sizeof(T), guard, guardSize) && isGuard(guard);
    }

    // True when count elements and the guard bytes fit a mapping of size bytes.
    static bool countFits(uint64_t count, std::size_t size)
    {
        return size >= guardSize && count <= (size - guardSize) / sizeof(T);
    }

    static bool isGuard(const unsigned char (&guard)[guardSize])
    {
        for (unsigned char byte : guard) {
            if (byte != guardByte)
                return false;
        }
        return true;
    }

    // Bytes the data segment's memory object holds now (0 when unknown). The
    // other side may shrink it after the checks; the mapping faults past it.
    uint64_t backedSize() const { return objectSize(m_dataShm); }
    // True while the header object still holds a whole header.
    bool headerBacked() const { return objectSize(m_headerShm) >= sizeof(CZNIPCHeader); }

    // Copy between the segment (offset in bytes from the payload start) and
    // private memory through the memory object instead of the mapping: a
    // range the segment no longer holds gives false, never a fault. A write
    // stores nothing unless the whole range is there when it starts.
    bool readBacked(uint64_t offset, void* out, std::size_t bytes) const
    {
        if (!covers(offset, bytes))
            return false;
        auto* target = static_cast<unsigned char*>(out);
        while (bytes > 0) {
            const ssize_t n = ::pread(descriptor(), target, bytes, off_t(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            target += n;
            offset += uint64_t(n);
            bytes -= std::size_t(n);
        }
        return true;
    }

    bool writeBacked(uint64_t offset, const void* in, std::size_t bytes)
    {
        if (!covers(offset, bytes))
            return false;
        const auto* source = static_cast<const unsigned char*>(in);
        while (bytes > 0) {
            const ssize_t n = ::pwrite(descriptor(), source, bytes, off_t(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return false;
            source += n;
            offset += uint64_t(n);
            bytes -= std::size_t(n);
        }
        return covers(offset, 0);
    }

    int unlock()
    {
        if (!m_header)
            return CZNIPCError::notMapped;
        return m_header->mutex.unlock() ? 0 : CZNIPCError::releaseFailed;
    }

    // Removes both names of a segment pair; a missing name is not an error.
    static void removeNames(const char* name)
    {
        boost::interprocess::shared_memory_object::remove(name);
        boost::interprocess::shared_memory_object::remove((std::string(name) + "Info").c_str());
    }

private:
    void createSharedMem(uint64_t count)
    {
        using namespace boost::interprocess;
        if (count > (std::numeric_limits<std::size_t>::max() - guardSize) / sizeof(T))
            throw CZNIPCError::outOfMemory;
        removeNames(m_name);
        permissions ownerOnly;
        ownerOnly.set_permissions(0600);
        try {
            shared_memory_object(create_only, m_infoName.c_str(), read_write, ownerOnly).swap(m_headerShm);
            shared_memory_object(create_only, m_name, read_write, ownerOnly).swap(m_dataShm);
        } catch (const interprocess_exception&) {
            throw CZNIPCError::createFailed;
        }
        const std::size_t dataSize = count * sizeof(T) + guardSize;
        try {
            m_headerShm.truncate(sizeof(CZNIPCHeader));
            m_dataShm.truncate(static_cast<offset_t>(dataSize));
        } catch (const interprocess_exception& e) {
            if (e.get_error_code() == out_of_space_error || e.get_native_error() == ENOMEM
                || e.get_native_error() == ENOSPC)
                throw CZNIPCError::outOfMemory;
            throw;
        }
        mapped_region(m_headerShm, read_write).swap(m_headerRegion);
        mapped_region(m_dataShm, read_write).swap(m_dataRegion);
        m_header = static_cast<CZNIPCHeader*>(m_headerRegion.get_address());
        m_data = static_cast<T*>(m_dataRegion.get_address());
        std::memset(reinterpret_cast<unsigned char*>(m_data) + count * sizeof(T), guardByte, guardSize);
        m_header->mutex.initialise();
        m_header->count = count;
        m_count = count;
    }

    void openSharedMem()
    {
        using namespace boost::interprocess;
        try {
            shared_memory_object(open_only, m_infoName.c_str(), read_write).swap(m_headerShm);
            shared_memory_object(open_only, m_name, read_write).swap(m_dataShm);
        } catch (const interprocess_exception&) {
            throw CZNIPCError::openFailed;
        }
        mapped_region(m_headerShm, read_write).swap(m_headerRegion);
        // A header too small for its count and mutex is not a segment of ours.
        if (m_headerRegion.get_size() < sizeof(CZNIPCHeader))
            throw CZNIPCError::openFailed;
        mapped_region(m_dataShm, read_write).swap(m_dataRegion);
        m_header = static_cast<CZNIPCHeader*>(m_headerRegion.get_address());
        m_data = static_cast<T*>(m_dataRegion.get_address());
        m_count = m_header->count;
    }

    static uint64_t objectSize(const boost::interprocess::shared_memory_object& object)
    {
        boost::interprocess::offset_t size = 0;
        return object.get_size(size) && size > 0 ? uint64_t(size) : 0;
    }

    int descriptor() const { return m_dataShm.get_mapping_handle().handle; }

    bool covers(uint64_t offset, std::size_t bytes) const
    {
        const uint64_t size = backedSize();
        return offset <= size && bytes <= size - offset;
    }

    const char* m_name;
    std::string m_infoName;
    uint64_t m_count = 0;
    T* m_data = nullptr;
    CZNIPCHeader* m_header = nullptr;
    boost::interprocess::shared_memory_object m_headerShm;
    boost::interprocess::shared_memory_object m_dataShm;
    boost::interprocess::mapped_region m_headerRegion;
    boost::interprocess::mapped_region m_dataRegion;
};
