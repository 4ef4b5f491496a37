Keelview sample payload: placeholder boot loader module "cbls.mod".
