#ifndef BASE_LOGGING_LOCATION_H
#define BASE_LOGGING_LOCATION_H

#include <QString>

namespace base {

// Where a log line or an error came from.
class Location
{
public:
    Location() = default;
    Location(const char* function_name, const char* file_name, int line);

    static Location createFromHere(const char* function_name, const char* file_name, int line);

    const char* functionName() const { return function_name_; }
    const char* fileName() const { return file_name_; }
    int lineNumber() const { return line_; }

    // Function name, "@", the file name without its directories, ":" and the line.
    QString toString() const;

private:
    const char* function_name_ = "";
    const char* file_name_ = "";
    int line_ = 0;
};

#define FROM_HERE ::base::Location::createFromHere(__func__, __FILE__, __LINE__)

} // namespace base

#endif // BASE_LOGGING_LOCATION_H
