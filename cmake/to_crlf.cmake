# cmake -DSRC=in -DDST=out -P to_crlf.cmake : LF (or CR LF) text to CR LF.
file(READ ${SRC} content)
string(REPLACE "\r\n" "\n" content "${content}")
string(REPLACE "\n" "\r\n" content "${content}")
file(WRITE ${DST} "${content}")
