// original filename: logic_shortcircuit.nut
// entry point name: main
// parameterList:
//   this
//   vargv
// localVarInfoList:
//   stack[0] : this
//   stack[1] : vargv
//   stack[2] : calls
//   stack[3] : a
//   stack[4] : b
//   stack[5] : c
//   stack[6] : d
//   stack[7] : e
//   stack[8] : loops
//   stack[9] : i
//   stack[10] : user
//   stack[11] : doc
//   stack[12] : verdicts
//   stack[13] : pick
//   stack[14] : errs
//   stack[15] : ok
//   stack[16] : nested
// generator: false
// variable param count: 1
stack[2] = [];
stack[3] = "probe";
// function info
// original filename: logic_shortcircuit.nut
// entry point name: probe
// parameterList:
//   this
//   name
//   result
// localVarInfoList:
//   stack[0] : this
//   stack[1] : name
//   stack[2] : result
// generator: false
// variable param count: 0
stack[4] = function (name, result) {
  stack[3] = getOuter("calls");
  stack[4] = stack[3];
  stack[3] = stack[4]["append"];
  stack[5] = stack[1];
  stack[3](stack[4], stack[5]);
  return stack[2];
  return;
}
stack[0].newSlot(stack[3], stack[4]);
stack[3] = stack[0][stack[3]];
stack[3] = "accessAllowed";
// function info
// original filename: logic_shortcircuit.nut
// entry point name: accessAllowed
// parameterList:
//   this
//   user
//   resource
// localVarInfoList:
//   stack[0] : this
//   stack[1] : user
//   stack[2] : resource
// generator: false
// variable param count: 0
stack[4] = function (user, resource) {
  stack[3] = null;
  stack[3] = (stack[1] != stack[3]);
  if (!stack[3]) {
    stack[3] = stack[3];
    goto label16;
  }
  stack[4] = stack[1]["active"];
  if (!stack[4]) {
    stack[4] = stack[4];
    goto label15;
  }
  stack[5] = stack[1]["admin"];
  if (stack[5]) {
    stack[5] = stack[5];
    goto label14;
  }
  stack[6] = stack[2]["owner"];
  stack[7] = stack[1]["name"];
  stack[6] = (stack[6] == stack[7]);
  if (stack[6]) {
    stack[6] = stack[6];
    goto label13;
  }
  stack[7] = stack[2]["public"];
  stack[6] = stack[7];
label13:
  stack[5] = stack[6];
label14:
  stack[4] = stack[5];
label15:
  stack[3] = stack[4];
label16:
  return stack[3];
  return;
}
stack[0].newSlot(stack[3], stack[4]);
stack[3] = stack[0][stack[3]];
stack[3] = "firstNonEmpty";
// function info
// original filename: logic_shortcircuit.nut
// entry point name: firstNonEmpty
// parameterList:
//   this
//   a
//   b
//   c
// localVarInfoList:
//   stack[0] : this
//   stack[1] : a
//   stack[2] : b
//   stack[3] : c
// generator: false
// variable param count: 0
stack[4] = function (a, b, c) {
  stack[4] = null;
  stack[4] = (stack[1] != stack[4]);
  if (!stack[4]) {
    stack[4] = stack[4];
    goto label10;
  }
  stack[6] = stack[1];
  stack[5] = stack[6]["len"];
  stack[5] = stack[5](stack[6]);
  stack[6] = 0;
  stack[5] = (stack[5] > stack[6]);
  if (!stack[5]) {
    stack[5] = stack[5];
    goto label9;
  }
  stack[5] = stack[1];
label9:
  stack[4] = stack[5];
label10:
  if (stack[4]) {
    stack[4] = stack[4];
    goto label24;
  }
  stack[5] = null;
  stack[5] = (stack[2] != stack[5]);
  if (!stack[5]) {
    stack[5] = stack[5];
    goto label21;
  }
  stack[7] = stack[2];
  stack[6] = stack[7]["len"];
  stack[6] = stack[6](stack[7]);
  stack[7] = 0;
  stack[6] = (stack[6] > stack[7]);
  if (!stack[6]) {
    stack[6] = stack[6];
    goto label20;
  }
  stack[6] = stack[2];
label20:
  stack[5] = stack[6];
label21:
  if (stack[5]) {
    stack[5] = stack[5];
    goto label23;
  }
  stack[5] = stack[3];
label23:
  stack[4] = stack[5];
label24:
  return stack[4];
  return;
}
stack[0].newSlot(stack[3], stack[4]);
stack[3] = stack[0][stack[3]];
stack[3] = "validate";
// function info
// original filename: logic_shortcircuit.nut
// entry point name: validate
// parameterList:
//   this
//   form
// localVarInfoList:
//   stack[0] : this
//   stack[1] : form
//   stack[2] : errors
// generator: false
// variable param count: 0
stack[4] = function (form) {
  stack[2] = [];
  stack[3] = "name";
  stack[3] = (stack[3] in stack[1]);
  stack[3] = !stack[3];
  if (stack[3]) {
    stack[3] = stack[3];
    goto label11;
  }
  stack[4] = stack[1]["name"];
  stack[5] = stack[4];
  stack[4] = stack[5]["len"];
  stack[4] = stack[4](stack[5]);
  stack[5] = 0;
  stack[4] = (stack[4] == stack[5]);
  stack[3] = stack[4];
label11:
  if (!stack[3]) {
    goto label15;
  }
  stack[4] = stack[2];
  stack[3] = stack[4]["append"];
  stack[5] = "name";
  stack[3](stack[4], stack[5]);
label15:
  stack[3] = "age";
  stack[3] = (stack[3] in stack[1]);
  stack[3] = !stack[3];
  if (stack[3]) {
    stack[3] = stack[3];
    goto label29;
  }
  stack[4] = stack[1]["age"];
  stack[5] = 0;
  stack[4] = (stack[4] >= stack[5]);
  if (!stack[4]) {
    stack[4] = stack[4];
    goto label27;
  }
  stack[5] = stack[1]["age"];
  stack[6] = 150;
  stack[5] = (stack[5] < stack[6]);
  stack[4] = stack[5];
label27:
  stack[4] = !stack[4];
  stack[3] = stack[4];
label29:
  if (!stack[3]) {
    goto label33;
  }
  stack[4] = stack[2];
  stack[3] = stack[4]["append"];
  stack[5] = "age";
  stack[3](stack[4], stack[5]);
label33:
  stack[3] = "email";
  stack[3] = (stack[3] in stack[1]);
  if (!stack[3]) {
    stack[3] = stack[3];
    goto label44;
  }
  stack[4] = stack[1]["email"];
  stack[5] = stack[4];
  stack[4] = stack[5]["find"];
  stack[6] = "@";
  stack[4] = stack[4](stack[5], stack[6]);
  stack[5] = null;
  stack[4] = (stack[4] != stack[5]);
  stack[4] = !stack[4];
  stack[3] = stack[4];
label44:
  if (!stack[3]) {
    goto label48;
  }
  stack[4] = stack[2];
  stack[3] = stack[4]["append"];
  stack[5] = "email";
  stack[3](stack[4], stack[5]);
label48:
  stack[4] = stack[2];
  stack[3] = stack[4]["len"];
  stack[3] = stack[3](stack[4]);
  stack[4] = 0;
  stack[3] = (stack[3] == stack[4]);
  stack[3] = !stack[3];
  if (!stack[3]) {
    goto label55;
  }
  return stack[2];
label55:
  stack[3] = null;
  return stack[3];
  return;
}
stack[0].newSlot(stack[3], stack[4]);
stack[3] = stack[0][stack[3]];
stack[4] = stack[0];
stack[3] = stack[4]["probe"];
stack[5] = "a";
stack[6] = false;
stack[3] = stack[3](stack[4], stack[5], stack[6]);
if (!stack[3]) {
  stack[3] = stack[3];
  goto label23;
}
stack[5] = stack[0];
stack[4] = stack[5]["probe"];
stack[6] = "b";
stack[7] = true;
stack[4] = stack[4](stack[5], stack[6], stack[7]);
stack[3] = stack[4];
label23:
stack[5] = stack[0];
stack[4] = stack[5]["probe"];
stack[6] = "c";
stack[7] = true;
stack[4] = stack[4](stack[5], stack[6], stack[7]);
if (stack[4]) {
  stack[4] = stack[4];
  goto label33;
}
stack[6] = stack[0];
stack[5] = stack[6]["probe"];
stack[7] = "d";
stack[8] = false;
stack[5] = stack[5](stack[6], stack[7], stack[8]);
stack[4] = stack[5];
label33:
stack[6] = stack[0];
stack[5] = stack[6]["probe"];
stack[7] = "e";
stack[8] = true;
stack[5] = stack[5](stack[6], stack[7], stack[8]);
if (!stack[5]) {
  stack[5] = stack[5];
  goto label43;
}
stack[7] = stack[0];
stack[6] = stack[7]["probe"];
stack[8] = "f";
stack[9] = 0;
stack[6] = stack[6](stack[7], stack[8], stack[9]);
stack[5] = stack[6];
label43:
if (stack[5]) {
  stack[5] = stack[5];
  goto label48;
}
stack[7] = stack[0];
stack[6] = stack[7]["probe"];
stack[8] = "g";
stack[9] = "fallback";
stack[6] = stack[6](stack[7], stack[8], stack[9]);
stack[5] = stack[6];
label48:
stack[7] = stack[0];
stack[6] = stack[7]["probe"];
stack[8] = "h";
stack[9] = null;
stack[6] = stack[6](stack[7], stack[8], stack[9]);
stack[6] = !stack[6];
if (!stack[6]) {
  stack[6] = stack[6];
  goto label61;
}
stack[8] = stack[0];
stack[7] = stack[8]["probe"];
stack[9] = "i";
stack[10] = 1;
stack[7] = stack[7](stack[8], stack[9], stack[10]);
stack[7] = !stack[7];
stack[7] = !stack[7];
stack[6] = stack[7];
label61:
stack[8] = stack[0];
stack[7] = stack[8]["probe"];
stack[9] = "j";
stack[10] = 1;
stack[7] = stack[7](stack[8], stack[9], stack[10]);
if (stack[7]) {
  stack[7] = stack[7];
  goto label71;
}
stack[9] = stack[0];
stack[8] = stack[9]["probe"];
stack[10] = "k";
stack[11] = 2;
stack[8] = stack[8](stack[9], stack[10], stack[11]);
stack[7] = stack[8];
label71:
if (!stack[7]) {
  stack[7] = stack[7];
  goto label83;
}
stack[9] = stack[0];
stack[8] = stack[9]["probe"];
stack[10] = "l";
stack[11] = null;
stack[8] = stack[8](stack[9], stack[10], stack[11]);
if (stack[8]) {
  stack[8] = stack[8];
  goto label82;
}
stack[10] = stack[0];
stack[9] = stack[10]["probe"];
stack[11] = "m";
stack[12] = 3;
stack[9] = stack[9](stack[10], stack[11], stack[12]);
stack[8] = stack[9];
label82:
stack[7] = stack[8];
label83:
stack[8] = 0;
stack[9] = 0;
label85:
stack[10] = 100;
stack[10] = (stack[9] < stack[10]);
if (!stack[10]) {
  stack[10] = stack[10];
  goto label98;
}
stack[11] = 10;
stack[11] = (stack[9] > stack[11]);
if (!stack[11]) {
  stack[11] = stack[11];
  goto label96;
}
stack[12] = 7;
stack[12] = (stack[9] % stack[12]);
stack[13] = 0;
stack[12] = (stack[12] == stack[13]);
stack[11] = stack[12];
label96:
stack[11] = !stack[11];
stack[10] = stack[11];
label98:
if (!stack[10]) {
  goto label102;
}
stack[10] = (stack[9]++);
stack[10] = (stack[8]++);
goto label85;
label102:
stack[10] = {};
stack[11] = "name";
stack[12] = "kim";
stack[10].newSlot(stack[11], stack[12]);
stack[11] = "active";
stack[12] = true;
stack[10].newSlot(stack[11], stack[12]);
stack[11] = "admin";
stack[12] = false;
stack[10].newSlot(stack[11], stack[12]);
stack[11] = {};
stack[12] = "owner";
stack[13] = "lee";
stack[11].newSlot(stack[12], stack[13]);
stack[12] = "public";
stack[13] = false;
stack[11].newSlot(stack[12], stack[13]);
stack[12] = [];
stack[14] = stack[0];
stack[13] = stack[14]["accessAllowed"];
stack[15] = null;
stack[16] = stack[11];
stack[13] = stack[13](stack[14], stack[15], stack[16]);
stack[12].append(stack[13]);
stack[14] = stack[0];
stack[13] = stack[14]["accessAllowed"];
stack[15] = stack[10];
stack[16] = stack[11];
stack[13] = stack[13](stack[14], stack[15], stack[16]);
stack[12].append(stack[13]);
stack[14] = stack[0];
stack[13] = stack[14]["accessAllowed"];
stack[15] = stack[10];
stack[16] = {};
stack[17] = "owner";
stack[18] = "kim";
stack[16].newSlot(stack[17], stack[18]);
stack[17] = "public";
stack[18] = false;
stack[16].newSlot(stack[17], stack[18]);
stack[13] = stack[13](stack[14], stack[15], stack[16]);
stack[12].append(stack[13]);
stack[14] = stack[0];
stack[13] = stack[14]["accessAllowed"];
stack[15] = {};
stack[16] = "name";
stack[17] = "root";
stack[15].newSlot(stack[16], stack[17]);
stack[16] = "active";
stack[17] = true;
stack[15].newSlot(stack[16], stack[17]);
stack[16] = "admin";
stack[17] = true;
stack[15].newSlot(stack[16], stack[17]);
stack[16] = stack[11];
stack[13] = stack[13](stack[14], stack[15], stack[16]);
stack[12].append(stack[13]);
stack[14] = stack[0];
stack[13] = stack[14]["firstNonEmpty"];
stack[15] = "";
stack[16] = null;
stack[17] = "default";
stack[13] = stack[13](stack[14], stack[15], stack[16], stack[17]);
stack[15] = stack[0];
stack[14] = stack[15]["validate"];
stack[16] = {};
stack[17] = "name";
stack[18] = "";
stack[16].newSlot(stack[17], stack[18]);
stack[17] = "age";
stack[18] = 200;
stack[16].newSlot(stack[17], stack[18]);
stack[17] = "email";
stack[18] = "nobody";
stack[16].newSlot(stack[17], stack[18]);
stack[14] = stack[14](stack[15], stack[16]);
stack[16] = stack[0];
stack[15] = stack[16]["validate"];
stack[17] = {};
stack[18] = "name";
stack[19] = "x";
stack[17].newSlot(stack[18], stack[19]);
stack[18] = "age";
stack[19] = 30;
stack[17].newSlot(stack[18], stack[19]);
stack[15] = stack[15](stack[16], stack[17]);
stack[16] = 5;
if (!(stack[8] > stack[16])) {
  goto label182;
}
stack[17] = 20;
if (!(stack[8] > stack[17])) {
  goto label179;
}
stack[17] = "many";
goto label180;
label179:
stack[17] = "some";
label180:
stack[16] = stack[17];
goto label183;
label182:
stack[16] = "few";
label183:
stack[18] = stack[0];
stack[17] = stack[18]["print"];
stack[20] = stack[2];
stack[19] = stack[20]["len"];
stack[19] = stack[19](stack[20]);
stack[20] = " ";
stack[19] = (stack[19] + stack[20]);
stack[19] = (stack[19] + stack[3]);
stack[20] = " ";
stack[19] = (stack[19] + stack[20]);
stack[19] = (stack[19] + stack[4]);
stack[20] = " ";
stack[19] = (stack[19] + stack[20]);
stack[19] = (stack[19] + stack[5]);
stack[20] = " ";
stack[19] = (stack[19] + stack[20]);
stack[19] = (stack[19] + stack[6]);
stack[20] = " ";
stack[19] = (stack[19] + stack[20]);
stack[19] = (stack[19] + stack[7]);
stack[20] = " ";
stack[19] = (stack[19] + stack[20]);
stack[19] = (stack[19] + stack[8]);
stack[20] = " ";
stack[19] = (stack[19] + stack[20]);
stack[19] = (stack[19] + stack[13]);
stack[20] = " ";
stack[19] = (stack[19] + stack[20]);
stack[21] = stack[14];
stack[20] = stack[21]["len"];
stack[20] = stack[20](stack[21]);
stack[19] = (stack[19] + stack[20]);
stack[20] = " ";
stack[19] = (stack[19] + stack[20]);
stack[20] = null;
stack[20] = (stack[15] == stack[20]);
stack[19] = (stack[19] + stack[20]);
stack[20] = " ";
stack[19] = (stack[19] + stack[20]);
stack[19] = (stack[19] + stack[16]);
stack[20] = "\n";
stack[19] = (stack[19] + stack[20]);
stack[17](stack[18], stack[19]);
return;
