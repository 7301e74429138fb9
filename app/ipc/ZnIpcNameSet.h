#pragma once

#include <string>

// The five segment names of one host-filter run. The plug-in draws a run tag
// and hands it to the program as the argument "--ipc-run=<tag>"; each name is
// then the fixed name of ZnIpcNames followed by "_" and the tag, so two runs
// at once never meet. Without a tag (a plug-in of an older build) the names
// are the fixed ones.
class ZnIpcNameSet
{
public:
    static constexpr const char* argumentPrefix = "--ipc-run=";

    // The fixed names.
    ZnIpcNameSet();
    // Names of the run tag; a tag that is not valid gives the fixed names.
    explicit ZnIpcNameSet(const std::string& tag);

    // A tag no other run on this machine has at the same time: the process
    // id, a count of this process's runs and the time.
    static std::string newTag();
    // 1 to 64 letters, digits and underscores.
    static bool validTag(const std::string& tag);
    // Reads the run tag from a program's arguments: false for a run argument
    // with a tag that is not valid; an empty tag when there is no run argument.
    static bool tagFromArguments(int argc, char** argv, std::string& tag);

    const std::string& tag() const { return m_tag; }
    // "--ipc-run=<tag>"; empty for the fixed names.
    std::string argument() const;

    // Each text lives as long as this object (the segment wrappers keep the
    // pointer).
    const char* param() const { return m_param.c_str(); }
    const char* plane(int index) const { return m_planes[index].c_str(); }
    const char* srcIcc() const { return m_srcIcc.c_str(); }

private:
    std::string m_tag;
    std::string m_param;
    std::string m_planes[3];
    std::string m_srcIcc;
};
