// original filename: integer_limits.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : smallest
//   stack[3] : largest
//   stack[4] : hexSmallest
//   stack[5] : bounds
//   stack[6] : samples
//   stack[7] : i
//   stack[8] : s
//   stack[9] : @ITERATOR@
// generator: false
// variable param count: 1
stack[2] = 18446744071562067968;
stack[3] = 2147483647;
stack[4] = 2147483648;
stack[5] = {};
stack[6] = 18446744071562067968;
stack[7] = "min";
stack[5].newSlot(stack[6], stack[7]);
stack[6] = 2147483647;
stack[7] = "max";
stack[5].newSlot(stack[6], stack[7]);
stack[6] = "zero";
stack[7] = 0;
stack[5].newSlot(stack[6], stack[7]);
stack[6] = "classify";
// function info
// original filename: integer_limits.nut
// entry point name: classify
// parameterList:
//   this
//   v
// localVarInfoList:
//   stack[0] : this
//   stack[1] : v
// generator: false
// variable param count: 0
stack[7] = function (v) {
  stack[2] = (stack[1] == 18446744071562067968);
  if (!stack[2]) {
    goto label6;
  }
  stack[2] = getOuter("bounds");
  stack[2] = stack[2][18446744071562067968];
  return stack[2];
  goto label9;
label6:
  stack[2] = 2147483647;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label14;
  }
label9:
  stack[2] = getOuter("bounds");
  stack[3] = 2147483647;
  stack[2] = stack[2][stack[3]];
  return stack[2];
  goto label17;
label14:
  stack[2] = 0;
  stack[2] = (stack[1] == stack[2]);
  if (!stack[2]) {
    goto label19;
  }
label17:
  stack[2] = "zero";
  return stack[2];
label19:
  stack[2] = "other";
  return stack[2];
  return;
}
stack[0].newSlot(stack[6], stack[7]);
stack[6] = stack[0][stack[6]];
stack[6] = "clampLow";
stack[7] = 18446744071562067968;
// function info
// original filename: integer_limits.nut
// entry point name: clampLow
// parameterList:
//   this
//   x
//   floor
// localVarInfoList:
//   stack[0] : this
//   stack[1] : x
//   stack[2] : floor
// generator: false
// variable param count: 0
stack[7] = function (x, floor = stack[7]) {
  if (!(stack[1] < stack[2])) {
    goto label3;
  }
  stack[3] = stack[2];
  goto label4;
label3:
  stack[3] = stack[1];
label4:
  return stack[3];
  return;
}
stack[0].newSlot(stack[6], stack[7]);
stack[6] = stack[0][stack[6]];
stack[6] = [];
stack[6].append(stack[2]);
stack[6].append(stack[3]);
stack[6].append(0);
stack[6].append(stack[4]);
stack[6].append(4294967295);
stack[7] = null;
stack[8] = null;
stack[9] = null;
label25:
if (stack[7], stack[8], stack[9] = next(stack[6], stack[9])) {
  goto label27;
} else {
  goto label44;
}
// POST_FOREACH
label27:
stack[11] = stack[0];
stack[10] = stack[11]["print"];
stack[12] = ": ";
stack[12] = (stack[7] + stack[12]);
stack[14] = stack[0];
stack[13] = stack[14]["classify"];
stack[15] = stack[8];
stack[13] = stack[13](stack[14], stack[15]);
stack[12] = (stack[12] + stack[13]);
stack[13] = " ";
stack[12] = (stack[12] + stack[13]);
stack[14] = stack[0];
stack[13] = stack[14]["clampLow"];
stack[15] = stack[8];
stack[13] = stack[13](stack[14], stack[15]);
stack[12] = (stack[12] + stack[13]);
stack[13] = "\n";
stack[12] = (stack[12] + stack[13]);
stack[10](stack[11], stack[12]);
goto label25;
label44:
return;
