#ifndef DRAVONE_TEXTIO_EXCEPTIONS_H_
#define DRAVONE_TEXTIO_EXCEPTIONS_H_

#include <stdexcept>
#include <string>

// The program's error objects. Only the top of the run catches them.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message, const void* address = nullptr)
      : std::runtime_error(message), address_(address) {}

  virtual const char* ClassName() const { return "Exception"; }
  // Where the error was raised, for the report.
  const void* Address() const { return address_; }

 private:
  const void* address_;
};

// A failed check of a file operation.
class EInOutError : public Exception {
 public:
  EInOutError(int error_code, const void* address);

  const char* ClassName() const override { return "EInOutError"; }
  int ErrorCode() const { return error_code_; }

 private:
  int error_code_;
};

// The message that goes with an I/O error number.
std::string InOutErrorMessage(int error_code);

#endif  // DRAVONE_TEXTIO_EXCEPTIONS_H_
