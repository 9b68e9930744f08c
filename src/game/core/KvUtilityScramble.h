#pragma once
// Reversible number scramblers: each decrypt undoes its encrypt exactly (whole numbers wrap
// around, so every 32-bit value survives the round trip); the floating-point pairs undo each
// other within rounding error.
namespace KvUtility {

int encryptInt(int k);
int decryptInt(int k);
float encryptFloat(float k);
float decryptFloat(float k);
double encryptDouble(double k);
double decryptDouble(double k);

}  // namespace KvUtility
