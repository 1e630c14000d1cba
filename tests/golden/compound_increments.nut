// original filename: compound_increments.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : count
//   stack[3] : t
//   stack[4] : i
//   stack[5] : a
//   stack[6] : b
//   stack[7] : c
//   stack[8] : d
//   stack[9] : e
//   stack[10] : f
//   stack[11] : k
// generator: false
// variable param count: 1
stack[2] = 10;
stack[3] = 5;
stack[2] = (stack[2] + stack[3]);
stack[3] = 2;
stack[2] = (stack[2] - stack[3]);
stack[3] = 3;
stack[2] = (stack[2] * stack[3]);
stack[3] = 2;
stack[2] = (stack[2] / stack[3]);
stack[3] = 7;
stack[2] = (stack[2] % stack[3]);
stack[3] = {};
stack[4] = "total";
stack[5] = 0;
stack[3].newSlot(stack[4], stack[5]);
stack[4] = "items";
stack[5] = [];
stack[5].append(1);
stack[5].append(2);
stack[5].append(3);
stack[3].newSlot(stack[4], stack[5]);
stack[4] = "total";
stack[5] = 4;
stack[4] = (stack[3][stack[4]] = (stack[3][stack[4]] + stack[5]));
stack[4] = "total";
stack[5] = 1;
stack[4] = (stack[3][stack[4]] = (stack[3][stack[4]] - stack[5]));
stack[4] = "total";
stack[5] = 6;
stack[4] = (stack[3][stack[4]] = (stack[3][stack[4]] * stack[5]));
stack[4] = "total";
stack[5] = 3;
stack[4] = (stack[3][stack[4]] = (stack[3][stack[4]] / stack[5]));
stack[4] = "total";
stack[5] = 5;
stack[4] = (stack[3][stack[4]] = (stack[3][stack[4]] % stack[5]));
stack[4] = stack[3]["items"];
stack[5] = 1;
stack[6] = 10;
stack[4] = (stack[4][stack[5]] = (stack[4][stack[5]] + stack[6]));
stack[4] = 0;
stack[4] = (++stack[4]);
stack[5] = stack[4];
stack[6] = (stack[4]++);
stack[4] = (--stack[4]);
stack[7] = stack[4];
stack[8] = (stack[4]--);
stack[9] = "total";
stack[9] = (stack[3][stack[9]]++);
stack[9] = "total";
stack[9] = (++stack[3][stack[9]]);
stack[9] = "total";
stack[9] = (stack[3][stack[9]]--);
stack[9] = "total";
stack[9] = (--stack[3][stack[9]]);
stack[9] = stack[3]["items"];
stack[10] = 0;
stack[9] = (stack[9][stack[10]]++);
stack[10] = stack[3]["items"];
stack[11] = 2;
stack[10] = (--stack[10][stack[11]]);
stack[11] = "Counter";
stack[12] = class {};
stack[13] = "value";
stack[14] = 0;
stack[12].newSlotA(stack[13], stack[14]);
stack[12][stack[13]].setStatic(false);
stack[13] = "bump";
// function info
// original filename: compound_increments.nut
// entry point name: bump
// parameterList:
//   this
//   n
// localVarInfoList:
//   stack[0] : this
//   stack[1] : n
// generator: false
// variable param count: 0
stack[14] = function (n) {
  stack[2] = "value";
  stack[2] = (stack[0][stack[2]] = (stack[0][stack[2]] + stack[1]));
  stack[2] = "value";
  stack[3] = 2;
  stack[2] = (stack[0][stack[2]] = (stack[0][stack[2]] * stack[3]));
  stack[2] = "value";
  stack[2] = (stack[0][stack[2]]++);
  return stack[2];
  return;
}
stack[12].newSlotA(stack[13], stack[14]);
stack[12][stack[13]].setStatic(false);
stack[0].newSlot(stack[11], stack[12]);
stack[11] = stack[0][stack[11]];
stack[12] = stack[0];
stack[11] = stack[12]["Counter"];
stack[11] = stack[11](stack[12]);
stack[12] = "value";
stack[13] = 3;
stack[12] = (stack[11][stack[12]] = (stack[11][stack[12]] + stack[13]));
stack[13] = stack[0];
stack[12] = stack[13]["print"];
stack[15] = stack[11];
stack[14] = stack[15]["bump"];
stack[16] = 2;
stack[14] = stack[14](stack[15], stack[16]);
stack[14] = (stack[14] + stack[5]);
stack[14] = (stack[14] + stack[6]);
stack[14] = (stack[14] + stack[7]);
stack[14] = (stack[14] + stack[8]);
stack[14] = (stack[14] + stack[9]);
stack[14] = (stack[14] + stack[10]);
stack[14] = (stack[14] + stack[2]);
stack[15] = stack[3]["total"];
stack[14] = (stack[14] + stack[15]);
stack[12](stack[13], stack[14]);
return;
