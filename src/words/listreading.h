#pragma once

#include "words/listfilereader.h"
#include "words/listfolder.h"

#include <QByteArray>
#include <QDir>

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class AwayWork;

// How the game has its list files read and its folder listed.
class ListReading
{
public:
    using Read = std::function<void(ListFileContent)>;
    using Listed = std::function<void(std::vector<ListFileName>)>;

    virtual ~ListReading() = default;

    // Reads the list file at path (the file system's bytes) and hands its
    // content to read.
    virtual void read(const QByteArray &path, Read read) = 0;
    // The same for the file called name in folder, the name matched without
    // regard to case as the classic lists expect (resolveInFolder): the
    // matching asks the file system too, so it is done with the reading.
    virtual void readNamed(const QDir &folder, const QString &name, Read read) = 0;
    // Lists the folder's list files (listFileNames) and hands them to listed.
    virtual void list(const QDir &folder, Listed listed) = 0;
};

// At once: read and listed run before read and list return.
class ListReadingAtOnce final : public ListReading
{
public:
    void read(const QByteArray &path, Read read) override;
    void readNamed(const QDir &folder, const QString &name, Read read) override;
    void list(const QDir &folder, Listed listed) override;
};

// Away from the window's thread, so that a file system that stalls never
// stops the window: read and listed run from the event loop. A reading that
// has not come within the patience is given up, its content told as
// NotAnswering, a listing as no files; what the file system brings later is
// dropped.
class ListReadingAway final : public ListReading
{
public:
    // A few seconds: far beyond the moment a list takes on any disk or
    // working share, short enough that a player does not give up first.
    static constexpr std::chrono::milliseconds kPatience{4000};

    explicit ListReadingAway(std::chrono::milliseconds patience = kPatience);
    ~ListReadingAway() override;

    void read(const QByteArray &path, Read read) override;
    void readNamed(const QDir &folder, const QString &name, Read read) override;
    void list(const QDir &folder, Listed listed) override;

private:
    void readAway(std::function<ListFileContent()> reading, Read read);

    std::unique_ptr<AwayWork> m_work;
};
