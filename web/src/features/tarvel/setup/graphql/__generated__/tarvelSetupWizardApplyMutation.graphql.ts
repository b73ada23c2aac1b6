/**
 * @generated SignedSource<<3c332dc27a58bf17f29c224b69acf104>>
 * @lightSyntaxTransform
 */

/* tslint:disable */
/* eslint-disable */
// @ts-nocheck

import { ConcreteRequest } from 'relay-runtime';
export type TarvelSetupWizardApplyInput = {
  record: unknown;
  requestId: string;
  tarvelId: string;
};
export type tarvelSetupWizardApplyMutation$variables = {
  input: TarvelSetupWizardApplyInput;
};
export type tarvelSetupWizardApplyMutation$data = {
  readonly applyTarvelSetupWizard: {
    readonly filedTasks: ReadonlyArray<{
      readonly group: string;
      readonly index: number;
      readonly title: string;
      readonly todoItemId: string | null | undefined;
    }>;
    readonly kept: ReadonlyArray<string>;
    readonly pages: ReadonlyArray<{
      readonly pageId: string;
      readonly slug: string;
      readonly title: string;
    }>;
    readonly skipped: ReadonlyArray<string>;
    readonly tasks: ReadonlyArray<string>;
    readonly workGroups: ReadonlyArray<{
      readonly name: string;
      readonly workGroupId: string;
    }>;
  } | null | undefined;
};
export type tarvelSetupWizardApplyMutation = {
  response: tarvelSetupWizardApplyMutation$data;
  variables: tarvelSetupWizardApplyMutation$variables;
};

const node: ConcreteRequest = (function(){
var v0 = [
  {
    "defaultValue": null,
    "kind": "LocalArgument",
    "name": "input"
  }
],
v1 = {
  "alias": null,
  "args": null,
  "kind": "ScalarField",
  "name": "title",
  "storageKey": null
},
v2 = [
  {
    "alias": null,
    "args": [
      {
        "kind": "Variable",
        "name": "input",
        "variableName": "input"
      }
    ],
    "concreteType": "TarvelSetupWizardApplyAnswer",
    "kind": "LinkedField",
    "name": "applyTarvelSetupWizard",
    "plural": false,
    "selections": [
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelSetupWizardAppliedPage",
        "kind": "LinkedField",
        "name": "pages",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "pageId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "slug",
            "storageKey": null
          },
          (v1/*:: as any*/)
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelSetupWizardAppliedWorkGroup",
        "kind": "LinkedField",
        "name": "workGroups",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "workGroupId",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "name",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "tasks",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "concreteType": "TarvelSetupWizardFiledTask",
        "kind": "LinkedField",
        "name": "filedTasks",
        "plural": true,
        "selections": [
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "index",
            "storageKey": null
          },
          (v1/*:: as any*/),
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "group",
            "storageKey": null
          },
          {
            "alias": null,
            "args": null,
            "kind": "ScalarField",
            "name": "todoItemId",
            "storageKey": null
          }
        ],
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "skipped",
        "storageKey": null
      },
      {
        "alias": null,
        "args": null,
        "kind": "ScalarField",
        "name": "kept",
        "storageKey": null
      }
    ],
    "storageKey": null
  }
];
return {
  "fragment": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Fragment",
    "metadata": null,
    "name": "tarvelSetupWizardApplyMutation",
    "selections": (v2/*:: as any*/),
    "type": "Mutation",
    "abstractKey": null
  },
  "kind": "Request",
  "operation": {
    "argumentDefinitions": (v0/*:: as any*/),
    "kind": "Operation",
    "name": "tarvelSetupWizardApplyMutation",
    "selections": (v2/*:: as any*/)
  },
  "params": {
    "cacheID": "fa1527f7ec229cfa5d9a3239f8a1e6e4",
    "id": null,
    "metadata": {},
    "name": "tarvelSetupWizardApplyMutation",
    "operationKind": "mutation",
    "text": "mutation tarvelSetupWizardApplyMutation(\n  $input: TarvelSetupWizardApplyInput!\n) {\n  applyTarvelSetupWizard(input: $input) {\n    pages {\n      pageId\n      slug\n      title\n    }\n    workGroups {\n      workGroupId\n      name\n    }\n    tasks\n    filedTasks {\n      index\n      title\n      group\n      todoItemId\n    }\n    skipped\n    kept\n  }\n}\n"
  }
};
})();

(node as any).hash = "6d58b87e97a8fc0b586a3d490f6feb69";

export default node;
