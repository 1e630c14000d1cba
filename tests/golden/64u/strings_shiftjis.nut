// original filename: strings_shiftjis.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : hiragana
//   stack[3] : tricky
//   stack[4] : table_
// generator: false
// variable param count: 1
stack[2] = " ¢¤";
stack[3] = "\\\\";
stack[4] = {};
stack[5] = "eXg";
stack[6] = 1;
stack[4].newSlot(stack[5], stack[6]);
stack[6] = stack[0];
stack[5] = stack[6]["print"];
stack[8] = stack[2];
stack[7] = stack[8]["len"];
stack[7] = stack[7](stack[8]);
stack[9] = stack[3];
stack[8] = stack[9]["len"];
stack[8] = stack[8](stack[9]);
stack[7] = (stack[7] + stack[8]);
stack[5](stack[6], stack[7]);
return;
