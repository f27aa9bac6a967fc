#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""VNC authentication as RFB 3.8 defines it (security type 2): the password
file that x11vnc's -rfbauth reads, and the DES answer to a server's
challenge. DES comes from Debian's python3-pycryptodome.

    vnc_auth.py store FILE    makes a password for one run, writes FILE
                              (mode 0600) and prints the password

The password never appears on a command line, where any user's ps sees it.
"""
import os
import secrets
import string
import sys

from Cryptodome.Cipher import DES

# VNC keeps the password in a file DES-encrypted with this fixed key (its
# bytes bit-reversed, as VNC feeds every key to DES).
FILE_KEY = bytes.fromhex("e84ad660c4721ae0")
# VNC uses the first 8 characters of a password and no more.
LENGTH = 8


def _reversed_bits(byte):
    return int(f"{byte:08b}"[::-1], 2)


def _padded(password):
    return password.encode("latin-1")[:LENGTH].ljust(LENGTH, b"\0")


def password_file(password):
    return DES.new(FILE_KEY, DES.MODE_ECB).encrypt(_padded(password))


def answer(password, challenge):
    key = bytes(_reversed_bits(b) for b in _padded(password))
    return DES.new(key, DES.MODE_ECB).encrypt(challenge)


def new_password():
    alphabet = string.ascii_letters + string.digits
    return "".join(secrets.choice(alphabet) for _ in range(LENGTH))


def main(argv):
    if len(argv) != 3 or argv[1] != "store":
        sys.exit(__doc__)
    password = new_password()
    fd = os.open(argv[2], os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600)
    with os.fdopen(fd, "wb") as f:
        f.write(password_file(password))
    print(password)


if __name__ == "__main__":
    main(sys.argv)
