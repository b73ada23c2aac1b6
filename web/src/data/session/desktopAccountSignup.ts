// The documents of creating an account from the sign-in screen.
import { graphql } from 'relay-runtime';
import type { ConcreteRequest } from 'relay-runtime';

export const desktopAccountSignupAvailabilityQuery = graphql`
  query desktopAccountSignupAvailabilityQuery($workspace: String!) {
    signupWorkspaceAvailability(workspace: $workspace) {
      workspace
      available
      reason
    }
  }
` as ConcreteRequest;

export const desktopAccountSignupEmailMutation = graphql`
  mutation desktopAccountSignupEmailMutation($input: CreateAccountWithPasswordInput!) {
    createAccountWithPassword(input: $input) {
      accepted
      message
    }
  }
` as ConcreteRequest;
