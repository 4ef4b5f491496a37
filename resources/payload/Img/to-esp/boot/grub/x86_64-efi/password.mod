Keelview sample payload: placeholder boot loader module "password.mod".
