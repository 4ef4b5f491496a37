Keelview sample payload: placeholder boot loader module "hello.mod".
