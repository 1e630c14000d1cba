// original filename: numbers_edge.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : zero
//   stack[3] : one
//   stack[4] : minusOne
//   stack[5] : byteMax
//   stack[6] : byteOver
//   stack[7] : shortMin
//   stack[8] : shortMax
//   stack[9] : intMax
//   stack[10] : intMin
//   stack[11] : intMinExpr
//   stack[12] : hexSmall
//   stack[13] : hexMask
//   stack[14] : hexAll
//   stack[15] : hexSign
//   stack[16] : octal
//   stack[17] : charA
//   stack[18] : charNl
//   stack[19] : charHex
//   stack[20] : fZero
//   stack[21] : fTenth
//   stack[22] : fNegQuarter
//   stack[23] : fTiny
//   stack[24] : fOneHalf
//   stack[25] : fLarge
//   stack[26] : fAvogadro
//   stack[27] : fBig
//   stack[28] : fNegExp
//   stack[29] : fWhole
//   stack[30] : sums
//   stack[31] : ints
//   stack[32] : floats
//   stack[33] : m
//   stack[34] : total
//   stack[35] : @INDEX@
//   stack[36] : i
//   stack[37] : @ITERATOR@
//   stack[35] : @INDEX@
//   stack[36] : f
//   stack[37] : @ITERATOR@
// generator: false
// variable param count: 1
stack[2] = 0;
stack[3] = 1;
stack[4] = 4294967295;
stack[5] = 255;
stack[6] = 256;
stack[7] = 4294934528;
stack[8] = 32767;
stack[9] = 2147483647;
stack[10] = 2147483649;
stack[11] = 1;
stack[10] = (stack[10] - stack[11]);
stack[11] = 2147483649;
stack[12] = 1;
stack[11] = (stack[11] - stack[12]);
stack[12] = 31;
stack[13] = 4294901760;
stack[14] = 4294967295;
stack[15] = 1073741824;
stack[16] = 2;
stack[15] = (stack[15] * stack[16]);
stack[16] = 493;
stack[17] = 65;
stack[18] = 10;
stack[19] = 127;
stack[20] = 0.000000;
stack[21] = 0.100000;
stack[22] = -0.250000;
stack[23] = 0.000000;
stack[24] = 1.500000;
stack[25] = 300000000000000012135895401846682943488.000000;
stack[26] = 602200000000000027262976.000000;
stack[27] = 123456789.000000;
stack[28] = -0.002500;
stack[29] = 100.000000;
stack[30] = "wrapAdd";
// function info
// original filename: numbers_edge.nut
// entry point name: wrapAdd
// parameterList:
//   this
//   a
//   b
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[2] : b
// generator: false
// variable param count: 0
stack[31] = function (a, b) {
  stack[3] = (stack[1] + stack[2]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[30], stack[31]);
stack[30] = stack[0][stack[30]];
stack[30] = "mixed";
// function info
// original filename: numbers_edge.nut
// entry point name: mixed
// parameterList:
//   this
//   i
//   f
// localVarInfoList:
//   stack[0] : this
//   stack[1] : i
//   stack[2] : f
// generator: false
// variable param count: 0
stack[31] = function (i, f) {
  stack[3] = [];
  stack[4] = (stack[1] + stack[2]);
  stack[3].append(stack[4]);
  stack[4] = (stack[1] * stack[2]);
  stack[3].append(stack[4]);
  stack[4] = 2;
  stack[4] = (stack[1] / stack[4]);
  stack[3].append(stack[4]);
  stack[4] = 2;
  stack[4] = (stack[2] / stack[4]);
  stack[3].append(stack[4]);
  stack[4] = 7;
  stack[4] = (stack[1] % stack[4]);
  stack[3].append(stack[4]);
  stack[5] = stack[1];
  stack[4] = stack[5]["tofloat"];
  stack[4] = stack[4](stack[5]);
  stack[3].append(stack[4]);
  stack[5] = stack[2];
  stack[4] = stack[5]["tointeger"];
  stack[4] = stack[4](stack[5]);
  stack[3].append(stack[4]);
  return stack[3];
  return;
}
stack[0].newSlot(stack[30], stack[31]);
stack[30] = stack[0][stack[30]];
stack[30] = [];
stack[32] = stack[0];
stack[31] = stack[32]["wrapAdd"];
stack[33] = stack[9];
stack[34] = 1;
stack[31] = stack[31](stack[32], stack[33], stack[34]);
stack[31] = (stack[31] == stack[10]);
stack[30].append(stack[31]);
stack[31] = 1;
stack[31] = (stack[10] - stack[31]);
stack[31] = (stack[31] == stack[9]);
stack[30].append(stack[31]);
stack[31] = 4294967295;
stack[31] = (stack[14] == stack[31]);
stack[30].append(stack[31]);
stack[31] = (stack[15] == stack[10]);
stack[30].append(stack[31]);
stack[31] = -stack[10];
stack[31] = (stack[31] == stack[10]);
stack[30].append(stack[31]);
stack[31] = 1;
stack[31] = (stack[17] + stack[31]);
stack[32] = 66;
stack[31] = (stack[31] == stack[32]);
stack[30].append(stack[31]);
stack[31] = 493;
stack[31] = (stack[16] == stack[31]);
stack[30].append(stack[31]);
stack[31] = [];
stack[31].append(stack[2]);
stack[31].append(stack[3]);
stack[31].append(stack[4]);
stack[31].append(stack[5]);
stack[31].append(stack[6]);
stack[31].append(stack[7]);
stack[31].append(stack[8]);
stack[31].append(stack[12]);
stack[31].append(stack[13]);
stack[31].append(stack[18]);
stack[31].append(stack[19]);
stack[31].append(stack[11]);
stack[32] = [];
stack[32].append(stack[20]);
stack[32].append(stack[21]);
stack[32].append(stack[22]);
stack[32].append(stack[23]);
stack[32].append(stack[24]);
stack[32].append(stack[25]);
stack[32].append(stack[26]);
stack[32].append(stack[27]);
stack[32].append(stack[28]);
stack[32].append(stack[29]);
stack[34] = stack[0];
stack[33] = stack[34]["mixed"];
stack[35] = 17;
stack[36] = 2.500000;
stack[33] = stack[33](stack[34], stack[35], stack[36]);
stack[34] = 0.000000;
stack[35] = null;
stack[36] = null;
stack[37] = null;
label97:
if (stack[35], stack[36], stack[37] = next(stack[32], stack[37])) {
  goto label99;
} else {
  goto label101;
}
// POST_FOREACH
label99:
stack[34] = (stack[34] + stack[36]);
goto label97;
label101:
stack[35] = null;
stack[36] = null;
stack[37] = null;
label102:
if (stack[35], stack[36], stack[37] = next(stack[31], stack[37])) {
  goto label104;
} else {
  goto label106;
}
// POST_FOREACH
label104:
stack[34] = (stack[34] + stack[36]);
goto label102;
label106:
stack[36] = stack[0];
stack[35] = stack[36]["print"];
stack[38] = stack[30];
stack[37] = stack[38]["len"];
stack[37] = stack[37](stack[38]);
stack[39] = stack[33];
stack[38] = stack[39]["len"];
stack[38] = stack[38](stack[39]);
stack[37] = (stack[37] + stack[38]);
stack[38] = " ";
stack[37] = (stack[37] + stack[38]);
stack[37] = (stack[37] + stack[34]);
stack[38] = "\n";
stack[37] = (stack[37] + stack[38]);
stack[35](stack[36], stack[37]);
stack[36] = stack[0];
stack[35] = stack[36]["print"];
stack[37] = typeof(stack[9]);
stack[38] = " ";
stack[37] = (stack[37] + stack[38]);
stack[38] = typeof(stack[21]);
stack[37] = (stack[37] + stack[38]);
stack[38] = " ";
stack[37] = (stack[37] + stack[38]);
stack[38] = 7;
stack[39] = 2;
stack[38] = (stack[38] / stack[39]);
stack[37] = (stack[37] + stack[38]);
stack[38] = " ";
stack[37] = (stack[37] + stack[38]);
stack[38] = 7.000000;
stack[39] = 2;
stack[38] = (stack[38] / stack[39]);
stack[37] = (stack[37] + stack[38]);
stack[38] = " ";
stack[37] = (stack[37] + stack[38]);
stack[38] = 4294967289;
stack[39] = 3;
stack[38] = (stack[38] % stack[39]);
stack[37] = (stack[37] + stack[38]);
stack[38] = "\n";
stack[37] = (stack[37] + stack[38]);
stack[35](stack[36], stack[37]);
return;
