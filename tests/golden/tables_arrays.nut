// original filename: tables_arrays.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : config
//   stack[3] : list
//   stack[4] : empty
//   stack[5] : matrix
//   stack[6] : mixed
//   stack[4] : i
// generator: false
// variable param count: 1
stack[2] = {};
stack[3] = "title";
stack[4] = "Settings";
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "size";
stack[4] = {};
stack[5] = "width";
stack[6] = 640;
stack[4].newSlot(stack[5], stack[6]);
stack[5] = "height";
stack[6] = 480;
stack[4].newSlot(stack[5], stack[6]);
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "flags";
stack[4] = [];
stack[4].append(true);
stack[4].append(false);
stack[5] = null;
stack[4].append(stack[5]);
stack[4].append(1);
stack[4].append(2.500000);
stack[4].append("three");
stack[5] = [];
stack[5].append(4);
stack[5].append(5);
stack[4].append(stack[5]);
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "computed key";
stack[4] = 99;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "nested";
stack[4] = {};
stack[5] = "deeper";
stack[6] = {};
stack[7] = "deepest";
stack[8] = {};
stack[9] = "value";
stack[10] = "bottom";
stack[8].newSlot(stack[9], stack[10]);
stack[6].newSlot(stack[7], stack[8]);
stack[4].newSlot(stack[5], stack[6]);
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "extra";
stack[4] = "added";
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "dynamic";
stack[4] = 1;
stack[3] = (stack[3] + stack[4]);
stack[4] = 2;
stack[2].newSlot(stack[3], stack[4]);
stack[3] = "flags";
stack[2].delete(stack[3]);
stack[3] = [];
stack[4] = 0;
label51:
stack[5] = 8;
if (!(stack[4] < stack[5])) {
  goto label58;
}
stack[6] = stack[3];
stack[5] = stack[6]["append"];
stack[7] = (stack[4] * stack[4]);
stack[5](stack[6], stack[7]);
stack[5] = (stack[4]++);
goto label51;
label58:
stack[5] = stack[3];
stack[4] = stack[5]["push"];
stack[6] = 100;
stack[4](stack[5], stack[6]);
stack[5] = stack[3];
stack[4] = stack[5]["insert"];
stack[6] = 0;
stack[7] = 4294967295;
stack[4](stack[5], stack[6], stack[7]);
stack[4] = {};
stack[5] = [];
stack[6] = [];
stack[6].append(1);
stack[6].append(0);
stack[6].append(0);
stack[5].append(stack[6]);
stack[6] = [];
stack[6].append(0);
stack[6].append(1);
stack[6].append(0);
stack[5].append(stack[6]);
stack[6] = [];
stack[6].append(0);
stack[6].append(0);
stack[6].append(1);
stack[5].append(stack[6]);
stack[6] = [];
stack[6].append(1);
stack[6].append(4294967294);
stack[6].append(3.250000);
stack[6].append(-0.500000);
stack[6].append("s");
stack[6].append(true);
stack[6].append(false);
stack[7] = null;
stack[6].append(stack[7]);
stack[8] = stack[0];
stack[7] = stack[8]["print"];
stack[9] = stack[2]["size"];
stack[9] = stack[9]["width"];
stack[11] = stack[3];
stack[10] = stack[11]["len"];
stack[10] = stack[10](stack[11]);
stack[9] = (stack[9] + stack[10]);
stack[10] = 1;
stack[10] = stack[5][stack[10]];
stack[11] = 1;
stack[10] = stack[10][stack[11]];
stack[9] = (stack[9] + stack[10]);
stack[11] = stack[6];
stack[10] = stack[11]["len"];
stack[10] = stack[10](stack[11]);
stack[9] = (stack[9] + stack[10]);
stack[11] = stack[4];
stack[10] = stack[11]["len"];
stack[10] = stack[10](stack[11]);
stack[9] = (stack[9] + stack[10]);
stack[7](stack[8], stack[9]);
return;
